// Answers the program's dialogs from a script and records its messages and beeps.
#pragma once

#include "program/dialogs/UserInteraction.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class ScriptedUserInteraction final : public UserInteraction {
public:
    void ShowMessage(const QString& text) override { messages.append(text); }
    void Beep() override { ++beeps; }
    QString ChoosePulseFile() override { return Next(pulseFiles); }
    QStringList ChooseWAVFiles() override { return wavFiles.empty() ? QStringList() : Next(wavFiles); }
    QString ChooseTZXFile() override { return Next(tzxFiles); }
    bool ChooseColour(TColor& colour) override
    {
        coloursOffered.push_back(colour);
        if (colours.empty()) {
            return false;
        }
        colour = Next(colours);
        return true;
    }

    void Reset() { *this = ScriptedUserInteraction(); }

    // Answers, first to last; an empty script answers as a cancelled dialog.
    std::deque<QString> pulseFiles;
    std::deque<QStringList> wavFiles;
    std::deque<QString> tzxFiles;
    std::deque<TColor> colours;

    QStringList messages;
    int beeps = 0;
    // The colour each colour dialog started at.
    std::vector<TColor> coloursOffered;

private:
    template <typename Answer>
    static Answer Next(std::deque<Answer>& script)
    {
        if (script.empty()) {
            return {};
        }
        Answer answer = script.front();
        script.pop_front();
        return answer;
    }
};

// The interaction that the program tests install.
ScriptedUserInteraction& Interaction();
