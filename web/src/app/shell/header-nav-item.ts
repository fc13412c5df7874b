/** A link of the page header's navigation row. */
export interface HeaderNavItem {
  /** Translation key. */
  label: string;
  /** Route path. */
  link: string;
  hidden?: boolean;
}
