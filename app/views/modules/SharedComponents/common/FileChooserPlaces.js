.pragma library
.import Qt.labs.platform 1.1 as Platform

// The usual folders of the desktop as file URLs, by the names the editor's own dialog offers them under.
function shortcuts() {
    var paths = Platform.StandardPaths
    return {
        home: paths.writableLocation(Platform.StandardPaths.HomeLocation),
        desktop: paths.writableLocation(Platform.StandardPaths.DesktopLocation),
        documents: paths.writableLocation(Platform.StandardPaths.DocumentsLocation),
        music: paths.writableLocation(Platform.StandardPaths.MusicLocation),
        "/": "file:///"
    }
}
