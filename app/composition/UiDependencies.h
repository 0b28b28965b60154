#pragma once

#include "composition/Backend.h"
#include "library/PresetsModel.h"
#include "library/SongsListModel.h"
#include "shell/ImageHelper.h"
#include "shell/LayoutInfo.h"
#include "shell/WindowPlacement.h"

#include <QFileInfo>

#include <memory>
#include <optional>

// The objects the views bind to, alive for the whole event loop and destroyed in reverse order.
struct UiDependencies
{
    explicit UiDependencies(std::optional<QFileInfo> extenderFile)
        : backend(std::make_unique<Backend>(std::move(extenderFile), nullptr))
        , layoutInfo(std::make_unique<LayoutInfo>())
        , presetsModel(std::make_unique<PresetsModel>())
        , songsListModel(std::make_unique<SongsListModel>())
        , imageHelper(std::make_unique<ImageHelper>(nullptr))
        , windowPlacement(std::make_unique<WindowPlacement>())
    {
    }

    std::unique_ptr<Backend> backend;
    std::unique_ptr<LayoutInfo> layoutInfo;
    std::unique_ptr<PresetsModel> presetsModel;
    std::unique_ptr<SongsListModel> songsListModel;
    std::unique_ptr<ImageHelper> imageHelper;
    std::unique_ptr<WindowPlacement> windowPlacement;
};
