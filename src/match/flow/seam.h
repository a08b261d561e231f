#pragma once

namespace tennis {

// The base of an interface through which the match reaches a screen. At most one implementation is plugged in, and the
// match plays on when there is none.
template <class Interface>
class Seam {
public:
    static Interface* current() { return static_cast<Interface*>(current_); }
    static void unplug() { current_ = nullptr; }

protected:
    ~Seam() {
        if (current_ == this) unplug();
    }

    void plugIn() { current_ = this; }

private:
    static inline Seam* current_ = nullptr;
};

}  // namespace tennis
