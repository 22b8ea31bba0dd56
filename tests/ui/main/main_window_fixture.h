#pragma once

#include "app/vanecraft_app.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "ui/main/vanecraft_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Message boxes that record what they were asked and give the answers a test lined up (OK when
// none is left).
class ScriptedBoxes : public MessageBoxes {
public:
    struct Shown {
        MessageIcon icon;
        MessageButtons buttons;
        std::u16string text;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;
    // Called as each box comes up, before it is answered.
    std::function<void()> onShow;

    int Show(MessageIcon icon, MessageButtons buttons, std::u16string_view text) override
    {
        shown.push_back({icon, buttons, std::u16string(text)});
        if (onShow)
            onShow();
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::u16string> Texts() const
    {
        std::vector<std::u16string> texts;
        for (const Shown& s : shown)
            texts.push_back(s.text);
        return texts;
    }
};

// File dialogs that record the requests and choose the files a test lined up (cancelled when none
// is left).
class ScriptedFileDialogs : public FileDialogs {
public:
    std::vector<FileDialogRequest> requests;
    std::deque<std::optional<std::u16string>> answers;

    std::optional<std::u16string> Ask(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Screen i's byte `at` of the project set to `value`, as a stroke would change it.
inline void SetScreenByte(Project& project, int screen, std::size_t at, std::uint8_t value)
{
    const std::uint8_t* packed = project.Screens().Screen(screen);
    std::vector<std::uint8_t> bytes(packed, packed + project.Screens().ScreenBytes());
    bytes[at] = value;
    project.SetScreen(screen, bytes);
}

// A project file without screens: the header alone, its count 0.
inline std::vector<std::uint8_t> EmptyProject()
{
    std::vector<std::uint8_t> header(256);
    for (int i = 0; i < 21; ++i) {
        header[16 + 2 * i] = static_cast<std::uint8_t>((256 + 3072 * i) & 0xFF);
        header[17 + 2 * i] = static_cast<std::uint8_t>((256 + 3072 * i) >> 8);
    }
    return header;
}

// The main window as the program opens it, with the settings a test gives, its message boxes
// answered by the test.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_previousBoxes = InstallMessageBoxes(&boxes);
        m_previousDialogs = InstallFileDialogs(&files);
    }
    void TearDown() override
    {
        dialog.reset();
        InstallMessageBoxes(m_previousBoxes);
        InstallFileDialogs(m_previousDialogs);
    }

    CVanecraftDlg& Open()
    {
        dialog = std::make_unique<CVanecraftDlg>();
        dialog->show();
        return *dialog;
    }

    template <typename T = QWidget>
    T& Control(int id)
    {
        auto* control = qobject_cast<T*>(dialog->Control(id));
        EXPECT_NE(control, nullptr) << "control " << id;
        return *control;
    }

    void Key(QWidget& target, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
    }

    CVanecraftApp app;
    ScriptedBoxes boxes;
    ScriptedFileDialogs files;
    std::unique_ptr<CVanecraftDlg> dialog;

private:
    MessageBoxes* m_previousBoxes = nullptr;
    FileDialogs* m_previousDialogs = nullptr;
};
