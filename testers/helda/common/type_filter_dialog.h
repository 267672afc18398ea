// The type filter of the EEPROM write dialogs: a list view of every type the
// product database names, with its module name beside it, whose ticked rows
// become the list of types the write dialog offers while its "Filtr typů"
// box is ticked.  HELDA and ZABLE (template 2009) and KAPRO-03 (2040) use
// the one class; their forms differ only in the row below.  The database is
// asked through the owner of the dialog's owner (the write dialog's owner).
#pragma once

#include "window/dynstring/dynstring.h"
#include "window/mydialog/mydialog.h"

// One record of the type filter; the first is held by its tester (an empty
// text: an empty list), the ones after it are on the heap.
struct _TYPE_FILTER_STRUCT
{
    CDynString sType;
    _TYPE_FILTER_STRUCT* pNext;
};

// What a tester's filter dialog is made of.
struct _TYPE_FILTER_FORM
{
    unsigned int nTemplate;  // dialog template of the tester's library
    unsigned int nList;      // its list view
};

// Each defined beside its library's resources.
extern const _TYPE_FILTER_FORM g_HeldaTypeFilterForm;    // HELDA and ZABLE: 2009
extern const _TYPE_FILTER_FORM g_Kapro03TypeFilterForm;  // KAPRO-03: 2040

// 1 when the name equals (exactly) the text of a record of the list.
int TypeFilterHolds(const _TYPE_FILTER_STRUCT* pFilter, const char* pName);

class CTypeFilterDialog : public CMyDialog
{
public:
    // pCaption: the caption to set (null: the template's).
    CTypeFilterDialog(const _TYPE_FILTER_FORM& form, void* hParent, void* hInstance, _TYPE_FILTER_STRUCT* pFilter,
                      const char* pCaption = nullptr);
    void SetFilter(_TYPE_FILTER_STRUCT* pFilter) { m_pFilter = pFilter; }
    int ShowModalDialog() override { return ShowModalFromModule(m_hInstanceDLL); }
    int OnInitDialog() override;
    // 1 "Nastavit filtr": the ticked rows become the list (1; 2 when a record
    // cannot be made); 2 "Zrušit filtr": the list stays.
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnNotify(unsigned int wParam, long lParam) override;

private:
    int Apply();

    const _TYPE_FILTER_FORM& m_Form;
    void* m_hInstanceDLL;
    _TYPE_FILTER_STRUCT* m_pFilter;
    const char* m_pCaption;
};
