// Write failures made without special rights: a child process whose files may not grow past a
// limit, with the signal for that ignored, so that its writes fail with EFBIG.
#include "fake_program/FakeProgram.h"
#include "output_files/TZXFormat.h"
#include "output_files/TZXTestSupport.h"
#include "support/AnswerInChild.h"
#include "support/PulseListStore.h"
#include "velmarra/exports.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TZXTest_ns::Bytes;
using TZXTest_ns::HeaderAnd;
using TZXTest_ns::TemporaryDirectory;
namespace Proxy = OutputFileCreation_ns::TZXFileCreationProxy;

using Answers = std::vector<std::string>;

// Runs the action in a child process limited to files of at most limit bytes; returns the
// answers the action collected there.
Answers InChildWithFileSizeLimit(rlim_t limit, const std::function<void(Answers&)>& action)
{
    // The action runs in a child process so that the limit and the ignored signal stay out of the
    // test process; only the returned string comes back.
    const std::string reply = TestSupport_ns::AnswerInChild([&] {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both set to limit bytes.
        const rlimit fileSize{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
            // This reply becomes a single answer that no test expects, so a failed setrlimit shows
            // as a mismatch.
            return std::string("setrlimit failed\n");
        }
        Answers answers;
        try {
            action(answers);
        } catch (const std::exception& error) {
            answers.push_back(std::string("exception: ") + error.what());
        }
        // Answers are joined one per line and split again in the parent, so each answer must hold
        // no newline.
        std::string lines;
        for (const auto& answer : answers) {
            lines += answer + "\n";
        }
        return lines;
    });
    Answers answers;
    std::stringstream lines(reply);
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(line);
    }
    return answers;
}

class TZXWriteFailure : public TZXTest_ns::TZXWriterTest {
protected:
    // A valid file of the header and one 1000 ms pause, which the tests write first and the writer
    // then extends.
    const Bytes existing = HeaderAnd({0x20, 0xE8, 0x03});
};

TEST_F(TZXWriteFailure, CutsTheFileBackToItsLengthBeforeTheBlockAndStaysFailed)
{
    const auto path = Listed(directory.WriteFile("full.tzx", existing));
    FakeProgram_ns::Reset();
    FakeProgram_ns::Program().barColours.assign(2, 0x00FFFF);
    const TestSupport_ns::PulseListStore store({22050, 22050}, 44100);
    const std::string text(200, 'a');
    // The 200-character text makes a 202-byte block, past the 100 bytes allowed beyond the
    // existing file, so it fails; the gap and the short text that follow would fit but still fail.
    const auto answers = InChildWithFileSizeLimit(existing.size() + 100, [&](Answers& out) {
        out.push_back(Proxy::ProcessFileOpening(path.c_str()));
        out.push_back(Proxy::WriteTextDescription(text.c_str()));
        out.push_back(Proxy::WriteGap({0, 2})); // would fit, but the writer has failed
        out.push_back(Proxy::WriteTextDescription("x"));
        out.push_back(Proxy::CloseFile());
        // Opened again, it takes what fits.
        out.push_back(Proxy::ProcessFileOpening(path.c_str()));
        out.push_back(Proxy::WriteGap({0, 2}));
        out.push_back(Proxy::CloseFile());
    });
    EXPECT_EQ(answers, (Answers{"", "File writing error", "File writing error", "File writing error", "", "", "",
                                ""}));
    // The failed text was cut away, so the file holds only the original pause and the one written
    // after reopening.
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), HeaderAnd({0x20, 0xE8, 0x03, 0x20, 0xE8, 0x03}));
}

TEST_F(TZXWriteFailure, CutsBackABlockLargerThanTheStreamBuffer)
{
    const auto path = Listed(directory.WriteFile("large.tzx", existing));
    // A 70000-byte data block cannot fit in 40000 spare bytes; both attempts fail, closing still
    // succeeds, and the file is back to its original length.
    const auto answers = InChildWithFileSizeLimit(existing.size() + 40000, [&](Answers& out) {
        OutputFileCreation_ns::TZXFormat_ns::TZXFormat format;
        format.OpenFile(path);
        OutputFileCreation_ns::TZXFormat_ns::TZXBlock14Parameters data;
        data.dataBytes.assign(70000, 0x5A);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                format.WritePureDataBlock(data);
                out.push_back("written");
            } catch (const std::exception& error) {
                out.push_back(error.what());
            }
        }
        out.push_back(format.CloseFile() ? "close failed" : "closed");
    });
    EXPECT_EQ(answers, (Answers{"File writing error", "File writing error", "closed"}));
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), existing);
}

TEST_F(TZXWriteFailure, LeavesANewFileEmptyWhenItsHeaderCannotBeWritten)
{
    const auto path = PathOf("new.tzx");
    // A limit of 5 bytes is below the ten-byte header, so opening a new file fails and leaves it
    // empty with no file open; closing then reports nothing.
    const auto answers = InChildWithFileSizeLimit(5, [&](Answers& out) {
        out.push_back(Proxy::ProcessFileOpening(path.c_str()));
        out.push_back(Proxy::WriteTextDescription("x")); // no file is open
        out.push_back(Proxy::CloseFile());
    });
    EXPECT_EQ(answers, (Answers{"File writing error", "File writing error", ""}));
    EXPECT_TRUE(TemporaryDirectory::ReadFile(path).empty());
}

TEST_F(TZXWriteFailure, ClosesTheFileWhenACommandBlockCannotBeWritten)
{
    const auto path = Listed(directory.WriteFile("stop.tzx", existing));
    // Two spare bytes are too few for the three-byte stop block or the six-byte signal-level
    // block. Such a failure closes the file, so the next text write has nothing to write to, while
    // reopening the existing file succeeds.
    const auto answers = InChildWithFileSizeLimit(existing.size() + 2, [&](Answers& out) {
        out.push_back(Proxy::ProcessFileOpening(path.c_str()));
        out.push_back(Proxy::WriteStopTheTape());
        out.push_back(Proxy::WriteTextDescription("")); // the file is closed: nothing to write to
        out.push_back(Proxy::ProcessFileOpening(path.c_str()));
        out.push_back(Proxy::WriteHighSignalLevel());
        out.push_back(Proxy::CloseFile());
    });
    EXPECT_EQ(answers, (Answers{"", "File writing error", "File writing error", "", "File writing error", ""}));
    // Neither failed command block left bytes behind.
    EXPECT_EQ(TemporaryDirectory::ReadFile(path), existing);
}

} // namespace
