#pragma once
// Modal message boxes titled with the pet's name, beside the pet they speak for.

#include <QString>

#include "app/alerts.h"

namespace pets {

class QtAlerts final : public Alerts {
  public:
    explicit QtAlerts(QString title) : title_(std::move(title)) {}
    int run(const Alert& alert) override;

  private:
    QString title_;
};

}  // namespace pets
