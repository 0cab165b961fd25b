// A window test of the "Create CSW file" page: the page starts from known values, is left as a
// fresh window finds it, and the conversion lock lives in a folder of the test's own.
#pragma once

#include "support/ScopedEnvironmentVariable.h"
#include "tests/program/window/WindowFixture.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

class CSWPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window = MakeWindow();
        // Settings that an earlier window of this process saved are not this test's.
        window->signatureEdit->setText(QStringLiteral("Tester"));
        window->removePhaseShiftCheckBox->setChecked(false);
    }

    // The window saves its page at its end: leave the settings as a fresh window finds them.
    void TearDown() override
    {
        window->signatureEdit->clear();
        window->removePhaseShiftCheckBox->setChecked(false);
    }

    // So that tests running at once do not refuse each other.
    TestSupport_ns::ScopedEnvironmentVariable lockFolder{"XDG_RUNTIME_DIR", folder.Path("").string()};
    std::unique_ptr<TuserInterface> window;
};
