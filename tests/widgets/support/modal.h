#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `handle` on the next modal widget that opens (a dialog or message box
// shown with exec()), from the event loop that exec() runs.
inline void whenModalOpens(std::function<void(QWidget *)> handle, int attempts = 200)
{
    QTimer::singleShot(10, [handle = std::move(handle), attempts]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            handle(modal);
        } else if (attempts > 0) {
            whenModalOpens(std::move(handle), attempts - 1);
        }
    });
}
