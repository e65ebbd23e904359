#include "app/Main.h"
#include "platform/Application.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle("Quenlo");
    Application->CreateForm(&frmMain);
    Application->Run();
    return 0;
}
