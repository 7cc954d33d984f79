#include "shell/program_icon.h"

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/icons/tracauto.svg"));
}
