#pragma once

#include <QAccessible>
#include <QString>

class TControl;

// What screen readers learn of the self-drawn controls. The interfaces are made through Qt's
// accessibility factory, only when an assistive tool asks, so a run without one pays nothing.
//
//   role          forms Window, panels and frames Pane, labels StaticText, speed buttons
//                 Button, radio buttons RadioButton, list boxes List with one ListItem per line
//                 (text and selection); SetAccessibleRole changes it for one control (a label
//                 that acts as a button)
//   name          the caption without its accelerator marks, else the hint's short part, else
//                 its long part
//   description   the hint's long part
//
// Edit boxes get Qt's own interface, which handles their text, with the same name and
// description (set on the widget whenever caption or hint change).
void InstallAccessibility();
void SetAccessibleRole(TControl& control, QAccessible::Role role);
QString AccessibleName(const TControl& control);
QString AccessibleDescription(const TControl& control);
