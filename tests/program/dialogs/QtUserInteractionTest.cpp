// The Qt dialogs of the TZX page and the WAV conversion, answered by a test that plays the user.
#include "program/dialogs/QtUserInteraction.h"
#include "support/TemporaryDirectory.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using TestSupport_ns::TemporaryDirectory;

// Answers the modal dialogs as they come up, one action each, in order. An action runs from a
// queued call, not from the timer, whose slot Qt does not re-enter while a nested dialog waits.
class User {
public:
    User()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Act(); });
        timer.start(5);
    }

    void ChooseFiles(const QString& names)
    {
        Expect<QFileDialog>([names](QFileDialog* dialog) {
            // Typed into the file name box, as the user does.
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            nameBox->setText(names);
            static_cast<QDialog*>(dialog)->accept();
        });
    }
    void CancelFileDialog()
    {
        Expect<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    }
    void Answer(QMessageBox::StandardButton button)
    {
        Expect<QMessageBox>([this, button](QMessageBox* box) {
            questions.append(box->text());
            box->button(button)->click();
        });
    }

    bool Done() const { return actions.empty(); }

    QStringList questions;

private:
    using Action = std::function<bool(QWidget*)>;

    template <typename Dialog>
    void Expect(std::function<void(Dialog*)> effect)
    {
        actions.push_back([effect](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog != nullptr) {
                effect(dialog);
            }
            return dialog != nullptr;
        });
    }

    void Act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (busy || modal == nullptr || modal->isHidden()) {
            return;
        }
        busy = true;
        QTimer::singleShot(0, modal, [this, modal] {
            busy = false;
            if (!actions.empty()) {
                // Taken off first: the action may bring up a dialog of its own.
                const Action action = actions.front();
                actions.pop_front();
                if (!action(modal)) {
                    actions.push_front(action);
                }
                return;
            }
            // A dialog the test did not expect is noted and turned down.
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions.append(box->text());
                for (QAbstractButton* button : box->buttons()) {
                    const auto role = box->buttonRole(button);
                    if (role == QMessageBox::NoRole || role == QMessageBox::RejectRole) {
                        button->click();
                        return;
                    }
                }
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        });
    }

    QTimer timer;
    std::deque<Action> actions;
    bool busy = false;
};

class QtDialogs : public testing::Test {
protected:
    QString PathOf(const std::string& name) const { return QString::fromStdString(folder.Path(name).string()); }

    TemporaryDirectory folder;
    QtUserInteraction interaction{true};
    User user;
};

const QString createQuestion = QStringLiteral("This file does not exist. Create it?");

TEST_F(QtDialogs, ANewTZXNameIsTakenOnlyAfterTheUserConfirmsItsCreation)
{
    user.ChooseFiles(PathOf("new"));
    user.Answer(QMessageBox::No);
    // The dialog comes back; this time the user agrees.
    user.ChooseFiles(PathOf("new"));
    user.Answer(QMessageBox::Yes);
    EXPECT_EQ(interaction.ChooseTZXFile(), PathOf("new.tzx"));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(user.questions, QStringList({createQuestion, createQuestion}));
    // Choosing creates nothing: the library does.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("new.tzx")));
}

TEST_F(QtDialogs, DecliningTheCreationAndThenCancellingChoosesNothing)
{
    user.ChooseFiles(PathOf("other.tzx"));
    user.Answer(QMessageBox::No);
    user.CancelFileDialog();
    EXPECT_EQ(interaction.ChooseTZXFile(), QString());
    EXPECT_TRUE(user.Done());
}

TEST_F(QtDialogs, AnExistingTZXFileIsChosenWithoutAnyQuestion)
{
    folder.WriteFile("old.tzx", {'Z', 'X', 'T', 'a', 'p', 'e', '!', 0x1A, 1, 20});
    user.ChooseFiles(PathOf("old.tzx"));
    EXPECT_EQ(interaction.ChooseTZXFile(), PathOf("old.tzx"));
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(user.questions.isEmpty());
}

TEST_F(QtDialogs, SeveralExistingWAVFilesCanBeChosenAtOnce)
{
    folder.WriteFile("b.wav", {1});
    folder.WriteFile("a.wav", {1});
    user.ChooseFiles(QStringLiteral("\"%1\" \"%2\"").arg(PathOf("b.wav"), PathOf("a.wav")));
    const QStringList chosen = interaction.ChooseWAVFiles();
    EXPECT_EQ(chosen.size(), 2);
    EXPECT_TRUE(chosen.contains(PathOf("a.wav")));
    EXPECT_TRUE(chosen.contains(PathOf("b.wav")));

    user.CancelFileDialog();
    EXPECT_TRUE(interaction.ChooseWAVFiles().isEmpty());
    EXPECT_TRUE(user.Done());
}

} // namespace
