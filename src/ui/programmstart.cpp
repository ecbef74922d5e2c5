#include "ui/programmstart.h"
#include "ui/tform1.h"

TForm1* Programmstart(const std::filesystem::path& programmOrdner)
{
    auto* hauptfenster = new TForm1(programmOrdner);
    hauptfenster->fensterAnlegen();
    hauptfenster->show();
    return hauptfenster;
}
