// Opening pulse files through the library's export, with the fake program recording what the
// store sends.
#pragma once

#include "fake_program/FakeProgram.h"
#include "file_information/FileInformation.h"
#include "support/MessageOf.h"
#include "support/PulseFileBuilders.h"
#include "support/TemporaryDirectory.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace OpenedFile_ns {

using TestSupport_ns::Bytes;
using PulseList = std::vector<std::int32_t>;

inline const FileInformation_ns::FileInformation& Store()
{
    return *FileInformation_ns::fileInformation;
}

inline PulseList StoredPulses()
{
    return PulseList(Store().GetPulsesBegin(), Store().GetPulsesEnd());
}

inline std::string Open(const std::u16string& path)
{
    return FileInformationProxy::ProcessFileOpening(path.c_str());
}

inline void ExpectEmptyStore()
{
    EXPECT_EQ(Store().GetSamplingRate(), 1);
    EXPECT_EQ(Store().GetNumberOfPulses(), 0u);
    EXPECT_EQ(Store().GetFileDuration(), 0.0);
    EXPECT_TRUE(Store().GetPulsesBegin() == Store().GetPulsesEnd());
    EXPECT_EQ(TestSupport_ns::MessageOf<std::length_error>([] { Store().GetFileNameWithoutExtension(); }),
              "string too long");
}

// A test's own directory and a fresh fake program.
class OpeningTest : public testing::Test {
protected:
    OpeningTest() { FakeProgram_ns::Reset(); }
    ~OpeningTest() override { FakeProgram_ns::Reset(); }

    std::u16string Write(const std::string& name, const Bytes& bytes) const
    {
        return directory.WriteFile(name, bytes).u16string();
    }

    // Writes the file, then opens it; the result text.
    std::string WriteAndOpen(const std::string& name, const Bytes& bytes) const { return Open(Write(name, bytes)); }

    TestSupport_ns::TemporaryDirectory directory;
};

} // namespace OpenedFile_ns
