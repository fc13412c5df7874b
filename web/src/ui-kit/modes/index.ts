export { CircleModeIconComponent } from './circle-mode-icon.component';
export { ModeIconComponent } from './mode-icon.component';
export type { ModeIconAlign } from './mode-icon.component';
