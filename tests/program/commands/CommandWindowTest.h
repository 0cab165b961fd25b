// A window test that selects ranges and collects the messages of the commands it runs.
#pragma once

#include "tests/program/window/WindowFixture.h"

#include <memory>
#include <string>
#include <vector>

class CommandWindowTest : public WindowTest {
protected:
    // A window that has opened the file through its open-file button without a message.
    std::unique_ptr<TuserInterface> OpenedWindow(const std::string& name, const TestSupport_ns::Bytes& file)
    {
        auto window = MakeWindow();
        OpenThroughButton(*window, folder.WriteFile(name, file));
        EXPECT_TRUE(TakeMessages().isEmpty());
        return window;
    }

    std::unique_ptr<TuserInterface> OpenedCSW(const TestSupport_ns::Pulses& pulses, std::uint32_t samplingRate = 44100)
    {
        using namespace TestSupport_ns;
        return OpenedWindow("pulses.csw", CSW2File(pulses, cswRLE, samplingRate).Build());
    }

    // The messages shown so far, which are then forgotten.
    static QStringList TakeMessages()
    {
        const QStringList messages = Interaction().messages;
        Interaction().messages.clear();
        return messages;
    }

    // The range as the user types it, last point first.
    static void SelectRange(TuserInterface& window, std::uint32_t first, std::uint32_t last)
    {
        window.lastEdit->setText(FormatPointNumber(last));
        window.firstEdit->setText(FormatPointNumber(first));
    }

    static std::vector<TColor> Colours(const TuserInterface& window)
    {
        std::vector<TColor> colours;
        for (std::uint32_t bar = 0; bar < window.pulsesChart->BarCount(); ++bar) {
            colours.push_back(window.pulsesChart->BarColour(bar));
        }
        return colours;
    }
};
