// Opens the bytes as a Z-RLE CSW file: everything after the version 2 header (and its extension)
// is compressed here first, so that mutations of the RLE data reach the decoder.
#include "FuzzWorkspace.h"

#include "fake_program/FakeProgram.h"
#include "velmarra/exports.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t extensionLengthOffset = 0x23;
constexpr std::size_t fixedHeaderLength = 0x34;

std::vector<std::uint8_t> WithCompressedData(const std::uint8_t* data, std::size_t size)
{
    if (size < fixedHeaderLength) {
        return {data, data + size};
    }
    const std::size_t headerLength = std::min(size, fixedHeaderLength + data[extensionLengthOffset]);
    std::vector<std::uint8_t> file(data, data + headerLength);
    uLongf compressedLength = compressBound(static_cast<uLong>(size - headerLength));
    file.resize(headerLength + compressedLength);
    if (compress2(file.data() + headerLength, &compressedLength, data + headerLength,
                  static_cast<uLong>(size - headerLength), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return {data, data + size};
    }
    file.resize(headerLength + compressedLength);
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FakeProgram_ns::Reset();
    const auto file = WithCompressedData(data, size);
    const auto path = Fuzz_ns::WriteInput("input.csw", file.data(), file.size());
    FileInformationProxy::ProcessFileOpening(path.u16string().c_str());
    return 0;
}
