// Stands for a file of logic that reaches for a widget; it must never build.
#include <QtWidgets/QWidget>

int WidgetInLogic()
{
    return sizeof(QWidget);
}
