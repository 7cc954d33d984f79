#include "shell/program_icon.h"

QIcon ProgramIcon()
{
    // The resources live in a static library: brought in by name.
    Q_INIT_RESOURCE(pictures);
    return QIcon(QStringLiteral(":/icons/tracauto.svg"));
}
