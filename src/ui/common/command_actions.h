#pragma once

#include "lang/lang_table.h"
#include "lang/tool_tips.h"

#include <QList>

#include <functional>
#include <map>
#include <span>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QObject;

// Whether a window's actions carry their commands' keys: the main window's and the editor frame's
// do; a context menu's commands have their keys elsewhere, or none.
enum class ActionKeys { Window, None };

// A window's commands, each made once as an action that its button and its keys share: a key
// runs the command exactly when a click on the button would, and does nothing while the action,
// and with it the button, is greyed.
class CommandActions {
public:
    // One action for each command, owned by `owner`, with the command's keys unless `keys` says
    // none; triggered, it runs `run` with the command. The keys work wherever the focus is in the
    // window the actions are added to, and keys typed into another window (the text dialog's
    // fields) stay there.
    CommandActions(QObject& owner, const std::vector<int>& commands, std::function<void(int)> run,
                   ActionKeys keys = ActionKeys::Window);
    CommandActions(const CommandActions&) = delete;
    CommandActions& operator=(const CommandActions&) = delete;

    // The action of a command of the window, or null.
    QAction* Action(int command) const;
    // Every action, in the order of the commands.
    const QList<QAction*>& All() const { return m_all; }
    // Each action's tooltip in the language: what the command does, and its first key.
    void ApplyToolTips(const ToolTipTexts& tips, const LangTable& language);

private:
    std::map<int, QAction*> m_actions;
    QList<QAction*> m_all;
};

// A button that runs `action`: a click triggers it, and the button shows the action's enabled
// state, tooltip, text (where the action has one) and pressed state (where it can be pressed).
void FollowAction(QAbstractButton& button, QAction& action);

// Adds the actions of `entries` to `menu` in order, a separator for each 0.
void AddToMenu(QMenu& menu, const CommandActions& actions, std::span<const int> entries);
