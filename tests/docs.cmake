# The pages under docs/ stay true: the table tool's commands run in order,
# and the architecture page names files that exist.
add_test(NAME docs_table_tool_commands
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/doc_commands.sh ${PROJECT_SOURCE_DIR}/docs/table-tool.md
                 $<TARGET_FILE_DIR:mindwick-table>)

# The architecture page points at files that exist.
add_test(NAME docs_architecture_paths
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/doc_paths.sh ${PROJECT_SOURCE_DIR}
                 ${PROJECT_SOURCE_DIR}/docs/ARCHITECTURE.md)
