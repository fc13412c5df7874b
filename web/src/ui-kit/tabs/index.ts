export { TabComponent, TabsComponent } from './tabs.component';
export type { TabAlignment, TabStyle } from './tabs.component';
export { WindowTabComponent, WindowTabsComponent } from './window-tabs.component';
