/*
 * Looks at each event before its receiver gets it and calls wake_ straight away for the chosen
 * types.
 */
#include "shell/wake_events.h"

#include <QEvent>

namespace pets {

bool WakeEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::SockAct:
        case QEvent::MetaCall:
            wake_();
            break;
        case QEvent::Timer:
            // A timer event is delivered to its timer, so the receiver tells the frame timer's
            // ticks from others.
            if (watched != own_) wake_();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace pets
