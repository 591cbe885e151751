#pragma once
// Shows the pet's frames through Qt's backing store of the window: where the X11 presenter
// cannot (another platform, a window whose pixels do not take the frame's words).

#include <QBackingStore>
#include <QWindow>

#include "shell/frame_presenter.h"

namespace pets {

class BackingStorePresenter final : public FramePresenter {
  public:
    explicit BackingStorePresenter(QWindow& window) : window_(window), store_(&window) {}

    void present(const QImage& frame, const QRect& area, QPoint windowAt) override;
    bool keeps() const override { return false; }
    std::uint32_t keep(const QImage&, const QRect&) override { return 0; }
    void showKept(std::uint32_t, QPoint) override {}
    void drop(std::uint32_t) override {}

  private:
    QWindow& window_;
    QBackingStore store_;
};

}  // namespace pets
