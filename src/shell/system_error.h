// What the system said went wrong (an errno value), in Russian: the
// C library's own texts follow the C locale and are English.
#pragma once

#include <string>

// "нет места на диске", "нет прав"; an uncommon error by its name:
// "системная ошибка ELOOP".
std::string SystemErrorText(int code);
