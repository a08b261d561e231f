#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "ui_toolkit/ui_creator.h"

namespace tennis {

class UI_GameLoading;

// Makes a screen from its template, as a child, when it is wanted and destroys it when it closes.
class ScreenCreator : public Component {
public:
    UICreator creator;

    virtual void hide();
    bool isShowing() const { return object().activeSelf(); }
    // Passed on to the screen, if it exists.
    virtual void SetButtonEnable(int enable) = 0;
    void enableButtons() { SetButtonEnable(1); }
    void disableButtons() { SetButtonEnable(0); }
};

// Brings its screen up behind the loading curtain. It has to stay active, so it stands outside the menus' root.
class CurtainCreator : public ScreenCreator {
public:
    Handle<UI_GameLoading> uiGameLoading;
    Handle<Object> objectBackground;

protected:
    void showBehindCurtain(std::string_view templatePath);

    virtual bool screenExists() const = 0;
    virtual void showScreen() = 0;

private:
    Routine WaitShow(std::string templatePath);
};

// The curtain creator of one kind of single-instance screen.
template <class Screen>
class CreatorOf : public CurtainCreator {
public:
    void SetButtonEnable(int enable) override {
        if (Screen::instance) Screen::instance->SetButtonEnable(enable);
    }

private:
    bool screenExists() const override { return static_cast<bool>(Screen::instance); }
};

// For a created screen that is closing: switches it off and has its creator destroy it.
void dismissScreen(Object& screen);

}  // namespace tennis
