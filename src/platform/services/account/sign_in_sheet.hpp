// The sheet that asks for a name and a password. It is open for as long as the object lives.
#pragma once

#include <functional>
#include <string>

#include "platform/services/account/text_field.hpp"

namespace platform {

class Display;
class System;
struct TextInput;

struct SignInForm {
    std::string name;
    std::string password;
    bool newAccount = false;
};

class SignInSheet {
public:
    struct Desc {
        std::string serverUrl;
        std::string notice;
        std::function<void(const SignInForm&)> submitted;
        Callback cancelled;
    };

    SignInSheet(Display& display, System& system, Desc desc);
    ~SignInSheet();
    SignInSheet(const SignInSheet&) = delete;
    SignInSheet& operator=(const SignInSheet&) = delete;

    void showNotice(const std::string& notice) { notice_.setText(notice); }

private:
    void addHeading();
    void addButtons();
    void focus(TextField& field);
    void type(const TextInput& input);
    void submit(bool newAccount);

    System& system_;
    Desc desc_;
    Group sheet_;
    Group box_;
    TextField name_;
    TextField password_;
    Text notice_;
    TextField* focused_ = &name_;
};

}  // namespace platform
