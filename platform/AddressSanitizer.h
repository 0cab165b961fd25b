// Whether this build runs under the address sanitizer, as GCC (its macro) and clang (its feature
// check) each say it.
#pragma once

namespace Platform_ns {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSanitizer = true;
#else
inline constexpr bool addressSanitizer = false;
#endif
#else
inline constexpr bool addressSanitizer = false;
#endif

} // namespace Platform_ns
