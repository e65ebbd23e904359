#include "platform/PlatformClasses.h"

#include "platform/ApplicationEvents.h"
#include "platform/forms/Frame.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"
#include "platform/system/ClassRegistry.h"

void RegisterPlatformClasses() {
    RegisterClass<TPanel>();
    RegisterClass<TLabel>();
    RegisterClass<TEdit>();
    RegisterClass<TRadioButton>();
    RegisterClass<TSpeedButton>();
    RegisterClass<TListBox>();
    RegisterClass<TFrame>();
    RegisterClass<TApplicationEvents>();
}
