#include "app/gui/aboutbox.h"

namespace zarvane {

void showAboutBox(QWidget *)
{
}

}  // namespace zarvane
