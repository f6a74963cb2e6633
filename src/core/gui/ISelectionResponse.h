#pragma once

/// Anything that reacts to being selected or deselected.
class ISelectionResponse {
public:
    virtual ~ISelectionResponse() = default;

    virtual void Select(bool isForceSelect) = 0;
    virtual void Deselect() = 0;
};
