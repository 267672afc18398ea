// Texts of a plug-in's dialogs from the tester's language lookups, shared by
// every tester and test class of the frame.
#pragma once

class CMyDialog;
class CTesterFrame;
struct _MY_COLORED_TEXT_STRUCT;

// Sets the dialog's caption (the dialog text of nTemplate) and the texts of
// the controls pIds[0..nIds-1], in that order, from pTester's lookups: the
// language file, then the built-in tables.  Nothing is set without a tester.
void FrameSetDialogTexts(CMyDialog& dialog, CTesterFrame* pTester, unsigned int nTemplate, const unsigned int* pIds,
                         int nIds);

// The operator's instruction in the frame's dialogs (the port dialog's
// warning, the families' start dialogs): bold, light blue.
void FrameInstructionColour(_MY_COLORED_TEXT_STRUCT& param);
