# cmake -DRSVG_CONVERT=... -DCONVERT=... -DSVG=... -DSIZES="16;32;..." -DOUTPUT=x.ico -P make_ico.cmake
# Renders the SVG at each size and packs the renderings into one Windows icon.
get_filename_component(dir ${OUTPUT} DIRECTORY)
set(pngs)
foreach(size IN LISTS SIZES)
  set(png ${dir}/ico/optica-${size}.png)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${SVG}
                  COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND pngs ${png})
endforeach()
execute_process(COMMAND ${CONVERT} ${pngs} ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
