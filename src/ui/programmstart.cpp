#include "ui/programmstart.h"
#include "ui/bedienung.h"
#include "ui/tform1.h"

TForm1* Programmstart(const std::filesystem::path& programmOrdner)
{
    auto* hauptfenster = new TForm1(programmOrdner);
    // Both live as long as the main window, so a second start in the same process finds
    // them as the first did.
    deutscheStandardtexte(hauptfenster);
    new Tastenbedienung(hauptfenster);
    hauptfenster->fensterAnlegen();
    hauptfenster->show();
    return hauptfenster;
}
