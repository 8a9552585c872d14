// The declaration of a plot painter class that adds nothing to its base but its own identity.
#pragma once

#define ZC_PLOT_PAINTER_CLASS(Cls, Base)        \
    class Cls : public Base {                   \
        ZC_DECLARE_CLASS(Cls)                   \
                                                \
      public:                                   \
        ZcObject* NewInstance() const override; \
    }

// Registers the class and its factory in the painter's .cpp.
#define ZC_IMPLEMENT_PLOT_PAINTER(Cls, Base)                          \
    ZC_IMPLEMENT_CLASS(Cls, 1, &ZcMakeDefault<Cls>, &Base::ClassInfo) \
    ZcObject* Cls::NewInstance() const {                              \
        return new (std::nothrow) Cls;                                \
    }
