// The one instance of a window, made the first time it is reached: the
// program starts with its main window alone, and each other window costs
// nothing until it is used. Code that uses the window does not change: `->`
// and the conversion to the window pointer make it when it is not there yet.
#pragma once

#include <QtGlobal>

template <class Form>
class FormInstance {
public:
    FormInstance() = default;
    FormInstance(const FormInstance&) = delete;
    FormInstance& operator=(const FormInstance&) = delete;

    // The window, made now when it is not there yet.
    Form* get() const
    {
        if (!form_) {
            // A window whose making reaches itself would be made forever.
            if (making_)
                qFatal("A window is reached while it is being made");
            making_ = true;
            form_ = new Form;
            making_ = false;
        }
        return form_;
    }
    Form* operator->() const { return get(); }
    operator Form*() const { return get(); }

    // Made already; asking does not make it.
    bool exists() const { return form_ != nullptr; }

    // Deletes the window; the next use makes a new one.
    void release()
    {
        delete form_;
        form_ = nullptr;
    }

private:
    mutable Form* form_ = nullptr;
    mutable bool making_ = false;
};
