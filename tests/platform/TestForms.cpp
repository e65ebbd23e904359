#include "TestForms.h"

#include "platform/system/ClassRegistry.h"

const char* const TestBaseFormText = R"(object TestBaseForm: TTestBaseForm
  Left = 10
  ClientWidth = 300
  ClientHeight = 200
  Caption = 'TestBaseForm'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Height = -12
  Font.Name = '宋体'
  OnCreate = FormCreate
  object pnlToolBar: TPanel
    Align = alTop
    Height = 30
    BevelOuter = bvLowered
    OnClick = PanelClick
  end
end
)";

const char* const TestFormText = R"(inherited TestForm: TTestForm
  Caption = 'TestForm'
  inherited pnlToolBar: TPanel
    Caption = ' 内容:'
    object lblTitle: TLabel
      Left = 250
      Width = 40
      Anchors = [akTop, akRight]
    end
  end
  inline Strip: TTestFrame
    Align = alBottom
    inherited lblLink: TLabel   # the frame's own label
      Caption = 'Orvane'
      OnMouseLeave = StripLeave
    end
  end
end
)";

const char* const TestFrameText = R"(object TestFrame: TTestFrame
  Height = 20
  object lblLink: TLabel
    Color = $00EAEAEA
    OnMouseEnter = LinkEnter
  end
end
)";

void RegisterTestClasses() {
    static const bool registered = [] {
        RegisterClass<TTestFrame>();
        return true;
    }();
    (void)registered;
}
