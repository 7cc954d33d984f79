/*
 * Owns the shared state, created on first use, and lets a step work on a copy.
 */
#include "shell/state.h"

#include <utility>

SharedState& state()
{
    static SharedState instance;
    return instance;
}

SharedState CopyForStep(SharedState& st)
{
    // Taken out first so that the copy skips the pixels.
    TPixmap pixmap = std::move(st.Pixmap);
    SharedState next = st;
    st.Pixmap = std::move(pixmap);
    return next;
}

void StoreStep(SharedState& st, SharedState&& next)
{
    // Without this the assignment would overwrite the pixels with the copy's empty matrix.
    next.Pixmap = std::move(st.Pixmap);
    st = std::move(next);
}
