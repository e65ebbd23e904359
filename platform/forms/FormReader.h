#pragma once

class TComponent;

// Applies the form descriptions of `root`'s class chain to it, base class first (resources of
// type "Form" named by class), creating the components they list, and settles the layout once
// at the end. A class without a description of its own is skipped. Errors say which resource,
// line and column.
void ReadDescriptions(TComponent& root);
