#pragma once
// Modal message boxes.

#include "app/alerts.h"

namespace pets {

class QtAlerts final : public Alerts {
  public:
    int run(const Alert& alert) override;
};

}  // namespace pets
