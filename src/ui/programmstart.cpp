#include "ui/programmstart.h"
#include "ui/tform1.h"

TForm1* Programmstart(const std::filesystem::path&)
{
    auto* f = new TForm1;
    f->show();
    return f;
}
