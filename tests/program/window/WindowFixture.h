// A main window built as the program builds it, with helpers that open pulse files through it.
#pragma once

#include "program/window/TuserInterface.h"
#include "support/PulseFileBuilders.h"
#include "support/TemporaryDirectory.h"
#include "tests/program/dialogs/ScriptedUserInteraction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Base fixture for window tests; it clears the shared scripted interaction before each test so
// that queued dialog answers and messages do not carry over.
class WindowTest : public testing::Test {
protected:
    void SetUp() override { Interaction().Reset(); }

    static std::unique_ptr<TuserInterface> MakeWindow(const QStringList& fileArguments = {})
    {
        // The first list entry stands where a program name would stand, and any file arguments
        // follow it.
        return std::make_unique<TuserInterface>(QStringList{QStringLiteral("Vel_Marra")} + fileArguments);
    }

    static QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

    // Opens the file through the open-file button, the user choosing it in the dialog.
    static void OpenThroughButton(TuserInterface& window, const std::filesystem::path& path)
    {
        // The dialog opened by the click takes the queued path, as if the user had picked it.
        Interaction().pulseFiles.push_back(PathText(path));
        window.openCSWOrTAPFileButton->click();
    }

    std::filesystem::path WriteCSW(const std::string& name, const TestSupport_ns::Pulses& pulses) const
    {
        return folder.WriteFile(name, TestSupport_ns::CSW2File(pulses).Build());
    }

    // A CSW file of that many pulses of length 10.
    std::filesystem::path WriteEvenCSW(std::uint32_t count) const
    {
        // Each call writes under the same name "even.csw" in the test's folder.
        return WriteCSW("even.csw", TestSupport_ns::Pulses(count, 10));
    }

    static bool AllDataControlsEnabled(const TuserInterface& window, bool enabled);

    // Each test gets its own temporary directory.
    TestSupport_ns::TemporaryDirectory folder;
};

// The scroll area that holds a page's content.
inline QScrollArea* ScrollerOf(QWidget* page)
{
    // Only direct children count, so a scroll area nested deeper inside the page is never taken
    // for the page's own.
    return page->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// The 40 controls that need an opened file.
inline const char* const dataControlNames[] = {
    "returnToBookmarkButton", "storeBookmarkButton", "loadPointColoursButton", "savePointColoursButton",
    "makeFirstLastPlus1Button", "mean1WavesButton", "mean2WavesButton", "mean3WavesButton", "firstEdit", "lastEdit",
    "nextPage", "forward1000", "forward10000", "previousPage", "back1000", "back10000", "goToTimeButton",
    "timeMaskEdit", "goToPointButton", "pointMaskEdit", "syncColourButton", "endMarkColourButton",
    "specialColourButton", "gapColourButton", "sequenceOfPulsesColourButton", "carrierToneColourButton",
    "twoWaveData7To0CoupleButton", "twoWaveData0To7CoupleButton", "zX81ColourButton", "commodoreColourButton",
    "dragonColourButton", "bBC300ColourButton", "bBC1200ColourButton", "atom300ColourButton", "atom1200ColourButton",
    "mSXColourButton", "findGapButton", "findPulseButton", "searchingGreaterThanMaskEdit",
    "searchingSmallerThanMaskEdit"};

// Each named control is looked up by object name. A name that finds no control counts as a
// failure, and the loop stops at the first failing name, reporting it.
inline bool WindowTest::AllDataControlsEnabled(const TuserInterface& window, bool enabled)
{
    for (const char* name : dataControlNames) {
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (control == nullptr || window.IsControlEnabled(control) != enabled) {
            ADD_FAILURE() << name;
            return false;
        }
    }
    return true;
}
