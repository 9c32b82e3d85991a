#pragma once

namespace ordavo {

class WorkForm;

/// A part of a form that shows its data, and so is refreshed with it.
class FormControl {
public:
    explicit FormControl(WorkForm& form);
    FormControl(const FormControl&) = delete;
    virtual ~FormControl();

    WorkForm& form() const { return form_; }

    /// Shows the present value and takes on the form's state.
    virtual void refresh() = 0;
    /// Hands over what is being typed, as leaving the control would. False when it is not accepted.
    virtual bool writeBack() { return true; }
    /// Whether its value may be stored; when it may not, it says why and takes the focus. Asked before the form stores.
    virtual bool holdsStorableValue() { return true; }
    /// Forgets what is being typed.
    virtual void discardTyping() {}
    /// Whether it has been entered and not yet left.
    virtual bool isOpen() const { return false; }

private:
    WorkForm& form_;
};

} // namespace ordavo
