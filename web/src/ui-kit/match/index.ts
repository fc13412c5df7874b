export { LongMatchIndicatorDirective } from './long-match-indicator.directive';
export type { MatchStart } from './long-match-tint';
export { MatchResultComponent } from './match-result.component';
