export { QOR_CONTEXT_MENU_DATA } from './context-menu-data';
export { ContextMenuService } from './context-menu.service';
export type { ContextMenuOptions } from './context-menu.service';
