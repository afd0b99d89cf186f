# The files an install under /usr holds, relative to the root and sorted: `installed_files` for APP_ID and
# CLI_MODULE (lumo-cli's drawing module, relative to the prefix), and the sizes of the PNG icons in `icon_sizes`.
set(icon_sizes 16 24 32 48 64 128 256)
set(installed_files
  usr/bin/lumo-cli
  usr/bin/lumo-viewer
  usr/${CLI_MODULE}
  usr/share/applications/${APP_ID}.desktop
  usr/share/bash-completion/completions/lumo-cli
  usr/share/doc/lumo-viewer/changelog.Debian.gz
  usr/share/doc/lumo-viewer/copyright
  usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
  usr/share/man/man1/lumo-cli.1.gz
  usr/share/man/man1/lumo-viewer.1.gz
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/mime/packages/${APP_ID}.xml)
foreach(size ${icon_sizes})
  list(APPEND installed_files usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT installed_files)
