/*
 * Builds one QAction per command, owned by the given object, kept both by command for lookup and
 * in command order. Buttons mirror an action through FollowAction, menus are filled from command
 * lists, and tooltips come from a language table.
 */
#include "ui/common/command_actions.h"

#include "app/tool_tip_text.h"
#include "app/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

CommandActions::CommandActions(QObject& owner, const std::vector<int>& commands, std::function<void(int)> run,
                               ActionKeys keys)
{
    for (int command : commands) {
        auto* action = new QAction(&owner);
        if (keys == ActionKeys::Window) {
            action->setShortcuts(KeysOf(command));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // The lambda captures run and the command by value, so each action calls the shared
        // function with its own command.
        QObject::connect(action, &QAction::triggered, &owner, [run, command] { run(command); });
        m_actions.emplace(command, action);
        m_all.push_back(action);
    }
}

QAction* CommandActions::Action(int command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CommandActions::ApplyToolTips(const ToolTipTexts& tips, const LangTable& language)
{
    for (const auto& [command, action] : m_actions)
        action->setToolTip(ToolTipOf(command, tips, language));
}

void FollowAction(QAbstractButton& button, QAction& action)
{
    const auto show = [&button, &action] {
        button.setEnabled(action.isEnabled());
        button.setToolTip(action.toolTip());
        // An action without text leaves the button's own text in place.
        if (!action.text().isEmpty())
            button.setText(action.text());
        if (action.isCheckable())
            button.setChecked(action.isChecked());
    };
    show();
    // show has already run once; the connection repeats it on each later change, so the button
    // stays in step with the action.
    QObject::connect(&action, &QAction::changed, &button, show);
    QObject::connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
}

void AddToMenu(QMenu& menu, const CommandActions& actions, std::span<const int> entries)
{
    for (int entry : entries) {
        if (entry == 0)
            menu.addSeparator();
        else
            menu.addAction(actions.Action(entry));
    }
}
