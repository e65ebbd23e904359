#pragma once

// What screen readers learn of the self-drawn controls, each from the control itself (its
// AccessibleRole, AccessibleName, AccessibleDescription and the rest). The interfaces are made
// through Qt's accessibility factory, only when an assistive tool asks, so a run without one
// pays nothing.
//
//   role          forms Window, panels and frames Pane, labels StaticText, speed buttons
//                 Button, radio buttons RadioButton, list boxes List with one ListItem per line
//                 (text and state); TControl::SetAccessibleRole changes it for one control
//   name          the caption without its accelerator marks, else the hint's short part, else
//                 its long part
//   description   the hint's long part
//
// A control whose widget's own interface speaks for it (the edit box: Qt's, which handles its
// text) gets no interface here; its widget carries the same name and description.
void InstallAccessibility();
