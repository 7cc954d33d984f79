/*
 * Hands one fixed resource path to SvgIcon for drawing.
 */
#include "shell/program_icon.h"

#include "shell/pictures.h"

QIcon ProgramIcon()
{
    return SvgIcon(QStringLiteral(":/icons/tracauto.svg"));
}
