// Connects the lower floors to what they need from above, for as long as it lives.
#pragma once

#include "shell/Presenter.h"

class Ports {
public:
    Ports();
    ~Ports();

private:
    Presenter presenter_;
};
