/*
 * mkdtemp replaces the template's six trailing X's in place and makes the folder with owner-only
 * permissions; path stays empty when that fails. The destructor removes the whole tree, ignoring
 * errors so that it never throws.
 */
#include "platform/PrivateFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace Platform_ns {

namespace {
constexpr const char* folderNameTemplate = ".velmarra-XXXXXX";
} // namespace

PrivateFolder::PrivateFolder(const std::filesystem::path& parent)
{
    std::string name = (parent / folderNameTemplate).string();
    if (mkdtemp(name.data()) != nullptr) {
        path = name;
    }
}

PrivateFolder::~PrivateFolder()
{
    if (IsMade()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}

} // namespace Platform_ns
