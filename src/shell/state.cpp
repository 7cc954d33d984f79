#include "shell/state.h"

SharedState& state()
{
    static SharedState instance;
    return instance;
}
