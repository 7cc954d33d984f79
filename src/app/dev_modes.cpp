/*
 * Sets each mode by position: "dd" gives both, "xd" only bDevMode.
 */
#include "app/dev_modes.h"

DevModes DevModesFromArgument(const std::string& argument)
{
    DevModes modes;
    modes.bDemo = argument.size() > 0 && argument[0] == 'd';
    modes.bDevMode = argument.size() > 1 && argument[1] == 'd';
    return modes;
}
